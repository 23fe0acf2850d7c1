// The counts of bulls and cows as the languages say them.  Qt picks a
// count's form by the language's plural rule, and the translation lists
// the forms in the rule's order, so a form written into the wrong place
// reads well for one count and wrong for another: the languages pinned
// here say the right word for the counts that tell their forms apart (one,
// two, a few, many, the teens, the twenties and the hundreds).

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

#include "forms/language.h"

using namespace Qt::StringLiterals;

namespace {

// The bulls and the cows of `count` in `language`, as the announcer joins
// them.
QString Said(const QString &language, int count)
{
    const std::unique_ptr<QTranslator> translation = Language::Translation(language);
    QCoreApplication::installTranslator(translation.get());
    const QString said = QCoreApplication::translate("Spoken", "%n быков", nullptr, count) + u", "_s
                         + QCoreApplication::translate("Spoken", "%n коров", nullptr, count);
    QCoreApplication::removeTranslator(translation.get());
    return said;
}

} // namespace

class TestPlurals : public QObject
{
    Q_OBJECT

private slots:
    void formsInTheirPlaces_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        auto row = [](const char *language, int count, const QString &expected) {
            QTest::addRow("%s %d", language, count) << QString::fromLatin1(language) << count << expected;
        };
        // Russian: one (1, 21, 101), a few (2-4, 22), many (0, 5-20, 25, 111).
        row("ru", 0, u"0 быков, 0 коров"_s);
        row("ru", 1, u"1 бык, 1 корова"_s);
        row("ru", 2, u"2 быка, 2 коровы"_s);
        row("ru", 5, u"5 быков, 5 коров"_s);
        row("ru", 11, u"11 быков, 11 коров"_s);
        row("ru", 12, u"12 быков, 12 коров"_s);
        row("ru", 21, u"21 бык, 21 корова"_s);
        row("ru", 22, u"22 быка, 22 коровы"_s);
        row("ru", 111, u"111 быков, 111 коров"_s);
        // Danish, Finnish and Nynorsk: one, and every other count, 0 too.
        row("da", 0, u"0 tyre, 0 køer"_s);
        row("da", 1, u"1 tyr, 1 ko"_s);
        row("da", 21, u"21 tyre, 21 køer"_s);
        row("fi", 0, u"0 härkää, 0 lehmää"_s);
        row("fi", 1, u"1 härkä, 1 lehmä"_s);
        row("fi", 101, u"101 härkää, 101 lehmää"_s);
        row("nn", 0, u"0 oksar, 0 kyr"_s);
        row("nn", 1, u"1 okse, 1 ku"_s);
        row("nn", 11, u"11 oksar, 11 kyr"_s);
        // Scottish Gaelic: one (1, 11), two (2, 12), a few (3-10, 13-19),
        // and the rest, which take the singular again.
        row("gd", 0, u"0 tarbh, 0 bò"_s);
        row("gd", 1, u"1 tarbh, 1 bhò"_s);
        row("gd", 2, u"2 tharbh, 2 bhoin"_s);
        row("gd", 3, u"3 tairbh, 3 bà"_s);
        row("gd", 11, u"11 tarbh, 11 bhò"_s);
        row("gd", 12, u"12 tharbh, 12 bhoin"_s);
        row("gd", 19, u"19 tairbh, 19 bà"_s);
        row("gd", 21, u"21 tarbh, 21 bò"_s);
        row("gd", 22, u"22 tarbh, 22 bò"_s);
        row("gd", 101, u"101 tarbh, 101 bò"_s);
        row("gd", 111, u"111 tarbh, 111 bò"_s);
        // Polish: one (1 alone), a few (2-4, 22-24, but not 12-14), many.
        row("pl", 1, u"1 byk, 1 krowa"_s);
        row("pl", 2, u"2 byki, 2 krowy"_s);
        row("pl", 5, u"5 byków, 5 krów"_s);
        row("pl", 12, u"12 byków, 12 krów"_s);
        row("pl", 21, u"21 byków, 21 krów"_s);
        row("pl", 22, u"22 byki, 22 krowy"_s);
        // Czech and Slovak: one, a few (2-4), and the rest, 0 and 21 too.
        row("cs", 1, u"1 býk, 1 kráva"_s);
        row("cs", 2, u"2 býci, 2 krávy"_s);
        row("cs", 21, u"21 býků, 21 krav"_s);
        row("sk", 4, u"4 býky, 4 kravy"_s);
        row("sk", 0, u"0 býkov, 0 kráv"_s);
        // Croatian: one (1, 21, 101, not 11), a few (2-4, 22), and the rest.
        row("hr", 11, u"11 bikova, 11 krava"_s);
        row("hr", 21, u"21 bik, 21 krava"_s);
        row("hr", 22, u"22 bika, 22 krave"_s);
        row("hr", 111, u"111 bikova, 111 krava"_s);
        // Bulgarian: one, and every other count in the counting form, 0 too.
        row("bg", 0, u"0 бика, 0 крави"_s);
        row("bg", 1, u"1 бик, 1 крава"_s);
        row("bg", 21, u"21 бика, 21 крави"_s);
        // Latvian: one (1, 21, 101, but not 11 or 111), zero, and the rest.
        row("lv", 0, u"0 buļļu, 0 govju"_s);
        row("lv", 1, u"1 bullis, 1 govs"_s);
        row("lv", 2, u"2 buļļi, 2 govis"_s);
        row("lv", 11, u"11 buļļi, 11 govis"_s);
        row("lv", 21, u"21 bullis, 21 govs"_s);
        row("lv", 101, u"101 bullis, 101 govs"_s);
        row("lv", 111, u"111 buļļi, 111 govis"_s);
        // Hungarian and Turkish: a noun after a number stays singular.
        row("hu", 2, u"2 bika, 2 tehén"_s);
        row("tr", 2, u"2 artı, 2 eksi"_s);
    }

    void formsInTheirPlaces()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, expected);
        if (!Language::BuiltIn().contains(language))
            QSKIP("the language is not built in");
        QCOMPARE(Said(language, count), expected);
    }
};

QTEST_GUILESS_MAIN(TestPlurals)
#include "test_plurals.moc"
