/*
 * Checks the lookup order of translations against the real content tables, and that German has no
 * term English lacks.
 */
#include "engine/data/Resources.h"
#include "platform/localisation/TableLocalisation.h"

#include <gtest/gtest.h>

namespace {

TEST(TableLocalisationTest, FallsBackToEnglishThenToTheTerm) {
    engine::Resources resources(DRAVENTA_CONTENT_DIR);
    platform::TableLocalisation german(resources, "de");
    EXPECT_EQ(german.Translate("ChooseTitle"), "Wähle");
    EXPECT_EQ(german.Translate("RateLow"), "Not really") << "missing in German: English";
    EXPECT_EQ(german.Translate("NoSuchTerm"), "NoSuchTerm");
    // A language without a table, here a path out of the localisation folder, still yields
    // English.
    platform::TableLocalisation unknown(resources, "../scenes/Game");
    EXPECT_EQ(unknown.Translate("ChooseTitle"), "Choose");
}

TEST(TableLocalisationTest, EveryTermOfAnotherLanguageHasAnEnglishText) {
    engine::Resources resources(DRAVENTA_CONTENT_DIR);
    std::string problem;
    const nlohmann::json* english = resources.LoadJson("localisation/en", &problem);
    const nlohmann::json* german = resources.LoadJson("localisation/de", &problem);
    ASSERT_NE(english, nullptr);
    ASSERT_NE(german, nullptr);
    // German may lack terms, as RateLow shows, but a term missing in English would have no text to
    // fall back to.
    for (const auto& [term, text] : german->items()) EXPECT_TRUE(english->contains(term)) << term;
}

}  // namespace
