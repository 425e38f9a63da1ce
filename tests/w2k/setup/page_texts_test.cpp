// The setup pages' built texts: the suggested computer name from the typed
// name, and the date page's line.
#include "w2k/setup/page_texts.h"

#include <gtest/gtest.h>

#include "platform/services.h"

namespace rd {
namespace {

TEST(PageTexts2000, TheComputerNameIsTheTypedNameInCapitalsWithTheSuffix) {
    struct Case {
        std::string_view typed, name;
    };
    for (const Case& c : {Case{"ab", "AB-1C78E17"}, Case{"", "-1C78E17"}, Case{"Ann 2", "ANN 2-1C78E17"}})
        EXPECT_EQ(suggested_computer_name(c.typed), c.name) << c.typed;
}

TEST(PageTexts2000, TheDateLineKeepsThePagesOwnWeekdayNames) {
    struct Case {
        DateTime t;
        std::string_view text;
    };
    const Case cases[] = {
        {{.year = 2026, .month = 12, .day = 29, .weekday = 2}, "Tueday, December 29, 2026"},
        {{.year = 2000, .month = 2, .day = 17, .weekday = 4}, "Thursday, February 17, 2000"},
        {{.year = 2001, .month = 1, .day = 7, .weekday = 0}, "Sunday, January 7, 2001"},
    };
    for (const Case& c : cases) EXPECT_EQ(setup_date_text(c.t), c.text);
}

}  // namespace
}  // namespace rd
