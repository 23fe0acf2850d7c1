// The rules of the game worked out by brute force, apart from the engine,
// so that the tests check the program against them and never against its
// own answers.  Plain Qt Core: the engine's tests use it without windows.
#pragma once

#include <QString>
#include <QtGlobal>
#include <QStringView>

#include <vector>

#include "engine/candidates.h"
#include "engine/number.h"

namespace harness {

// A number of the game: four different digits 1 to 9.
inline bool IsNumber(QStringView text)
{
    if (text.size() != 4)
        return false;
    for (qsizetype i = 0; i < 4; ++i) {
        if (text[i] < u'1' || text[i] > u'9')
            return false;
        for (qsizetype j = 0; j < i; ++j)
            if (text[i] == text[j])
                return false;
    }
    return true;
}

// "4186" for the digits 4, 1, 8, 6, as the histories write numbers.
inline QString Text(const engine::Digits &digits)
{
    QString text;
    for (std::int32_t d : digits)
        text += QChar(char16_t(u'0' + d));
    return text;
}

inline bool IsNumber(const engine::Digits &digits)
{
    for (std::int32_t d : digits)
        if (d < 1 || d > 9)
            return false;
    return IsNumber(Text(digits));
}

// The digits of a four-digit text.
inline engine::Digits DigitsOf(QStringView text)
{
    engine::Digits digits{};
    for (qsizetype i = 0; i < 4 && i < text.size(); ++i)
        digits[std::size_t(i)] = text[i].unicode() - u'0';
    return digits;
}

// All 3024 numbers in ascending order, found by trying every four-digit
// number.
inline const std::vector<engine::Digits> &AllNumbers()
{
    static const std::vector<engine::Digits> all = [] {
        std::vector<engine::Digits> numbers;
        for (int n = 1000; n <= 9999; ++n)
            if (IsNumber(QString::number(n)))
                numbers.push_back(DigitsOf(QString::number(n)));
        return numbers;
    }();
    return all;
}

// Bulls and cows of two texts of any length: equal characters at equal
// positions, and ordered pairs of different positions holding equal
// characters.  For two numbers of the game this is the game's answer.
inline engine::Answer Score(QStringView a, QStringView b)
{
    engine::Answer answer;
    for (qsizetype i = 0; i < a.size(); ++i)
        for (qsizetype j = 0; j < b.size(); ++j)
            if (a[i] == b[j])
                ++(i == j ? answer.bulls : answer.cows);
    return answer;
}

inline engine::Answer Score(const engine::Digits &a, const engine::Digits &b)
{
    return Score(Text(a), Text(b));
}

// A number of the game other than `number`.
inline QString Other(QStringView number)
{
    return number == QStringView(u"1234") ? QStringLiteral("5678") : QStringLiteral("1234");
}

// The live entries of the Brain's table.  A count outside the table is a
// fault of the engine and stops the tests at once.  Kept out of line: GCC 12,
// seeing the copy from the table and the vector's release in one function,
// warns falsely that the vector frees a pointer it did not allocate.
[[gnu::noinline]] inline std::vector<engine::Digits> LiveEntries(const engine::CandidateTable &table)
{
    const std::int32_t count = table.count;
    if (count < 0 || count > engine::CandidateCapacity)
        qFatal("The table's count %d lies outside the table", int(count));
    return {table.entries.begin(), table.entries.begin() + count};
}

} // namespace harness
