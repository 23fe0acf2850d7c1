/*
 * Looks a window's object name up among six fixed windows and calls the matching function for its
 * table, handing on to Outcome a name that matches none.
 */
#include "forms/tables.h"

namespace Tables {

std::span<const look::Control> Of(const QString &window)
{
    static const struct {
        const char *window;
        std::span<const look::Control> (*table)();
    } tables[] = {
        {"FormMain", Board}, {"FormWelcome", Welcome}, {"FormPanel", Panel},
        {"FormHelp", Help},  {"FormExample", Example}, {"FormAbout", About},
    };
    for (const auto &table : tables)
        if (window == QLatin1String(table.window))
            return table.table();
    return Outcome(window);
}

} // namespace Tables
