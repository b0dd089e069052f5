/*
 * Checks the texts of the preview panel, the caption of the lend and return command, the web
 * addresses opened from a record, and the limits on the panel's height. The functions take their
 * input as arguments and return a value, so each test is a call and a comparison with no window
 * involved. A null record stands for the state in which nothing is selected, and previewTexts and
 * lendReturnCaption both accept it.
 */
#include <gtest/gtest.h>

#include "core/Cp1250.h"
#include "mainwindow/PreviewTexts.h"
#include "mainwindow/WebAddress.h"

namespace {

// Sets just the two properties the caption depends on; the other fields keep their defaults.
TNMediaItem record(int32_t typ, bool lent) {
    TNMediaItem item;
    item.setType(typ);
    item.Pujceno = lent;
    return item;
}

}  // namespace

// With no record the name still gets a placeholder while the other texts are empty, and the rating
// is hidden by its own flag.
TEST(PreviewTexts, EmptyStateNamesNothing) {
    const PreviewTexts texts = previewTexts(nullptr);
    EXPECT_EQ(cp1250::toUtf8(texts.name), "Bez názvu");
    EXPECT_FALSE(texts.ratingShown);
    for (const TNString* t : {&texts.kind, &texts.artist, &texts.rating, &texts.originalName, &texts.year,
                              &texts.language, &texts.country, &texts.homepage, &texts.description})
        EXPECT_TRUE(t->empty());
}

TEST(PreviewTexts, RecordFieldsAsThePanelShowsThem) {
    TNMediaItem item = record(2, false);
    item.Nazev = cz("Pelíšky");
    item.Interpret = cz("Jan Hřebejk");
    item.Hodnoceni = 80;
    item.PuvodniNazev = "Cosy Dens";
    item.DatumVydani.year = 1999;
    item.Jazyk = cz("čeština");
    item.ZemePuvodu = cz("Česko");
    item.Homepage = "www.pelisky.cz";
    item.Popis = "Komedie";
    const PreviewTexts texts = previewTexts(&item);
    EXPECT_EQ(texts.kind, TNString("VIDEO"));
    EXPECT_EQ(texts.name, item.Nazev);
    EXPECT_EQ(texts.artist, item.Interpret);
    // The panel writes the percent sign without a space, unlike the list cell, which shows "80 %".
    EXPECT_EQ(texts.rating, TNString("80%"));
    EXPECT_TRUE(texts.ratingShown);
    EXPECT_EQ(texts.originalName, TNString("Cosy Dens"));
    EXPECT_EQ(texts.year, TNString("1999"));
    EXPECT_EQ(texts.language, item.Jazyk);
    EXPECT_EQ(texts.country, item.ZemePuvodu);
    EXPECT_EQ(texts.homepage, item.Homepage);
    EXPECT_EQ(texts.description, item.Popis);

    // Year 0 means no release date and kind 9 has no name; both must give an empty text instead of
    // "0" or a wrong kind.
    item.DatumVydani.year = 0;
    item.setType(9);
    const PreviewTexts other = previewTexts(&item);
    EXPECT_TRUE(other.year.empty());
    EXPECT_TRUE(other.kind.empty());
}

TEST(PreviewTexts, LendReturnCaptionFollowsKindAndState) {
    struct Case {
        int32_t typ;
        bool lent;
        const char* caption;  // null: the caption stays
    };
    // Kinds 1 to 3 each have a caption for lending and one for returning. Kinds 0 and 4 lie just
    // outside that range and give no value, which tells the caller to keep the caption it has.
    const Case cases[] = {
        {1, false, "Půjčit audio"}, {2, false, "Půjčit video"}, {3, false, "Půjčit knihu"}, {1, true, "Vrátit audio"},
        {2, true, "Vrátit video"},  {3, true, "Vrátit knihu"},  {0, true, nullptr},         {4, false, nullptr},
    };
    for (const Case& c : cases) {
        const TNMediaItem item = record(c.typ, c.lent);
        const auto caption = lendReturnCaption(&item);
        if (c.caption) {
            ASSERT_TRUE(caption) << c.typ;
            EXPECT_EQ(cp1250::toUtf8(*caption), c.caption);
        } else {
            EXPECT_FALSE(caption) << c.typ;
        }
    }
    // No record is different from an unknown kind: here a neutral caption naming both actions is
    // returned.
    EXPECT_EQ(cp1250::toUtf8(lendReturnCaption(nullptr).value()), "Půjčit / Vrátit");
}

TEST(PreviewTexts, FilmSiteLink) {
    EXPECT_EQ(filmSiteCaption(), cz("Otevřít www.filmovadatabaze.example.org"));
    // The title is escaped byte by byte in code page 1250, so "ý" becomes %FD and not the two
    // bytes of UTF-8; a space becomes a plus sign.
    EXPECT_EQ(filmSiteSearchAddress(cz("Nový film 2"), "12345"),
              TNString("https://www.filmovadatabaze.example.org/hledat.php?data=Nov%FD+film+2&rf=12345"));
    // A hyphen is escaped too, and an empty referrer leaves out the whole rf parameter instead of
    // sending it blank.
    EXPECT_EQ(filmSiteSearchAddress("a-b", ""),
              TNString("https://www.filmovadatabaze.example.org/hledat.php?data=a%2Db"));
}

// The referrer starts a query with "?" when the address has none and continues an existing one
// with "&". An empty referrer returns the address unchanged.
TEST(WebAddress, ReferrerJoinsTheQuery) {
    struct Case {
        const char* address;
        const char* referrer;
        const char* result;
    };
    const Case cases[] = {
        {"http://www.lumidex.example.org/", "42", "http://www.lumidex.example.org/?rf=42"},
        {"http://x.org/a.php?id=1", "42", "http://x.org/a.php?id=1&rf=42"},
        {"http://x.org/a.php?id=1", "", "http://x.org/a.php?id=1"},
    };
    for (const Case& c : cases) EXPECT_EQ(withReferrer(c.address, c.referrer), TNString(c.result)) << c.address;
}

// Whoever wrote the record must not add recipients, text or the user's files to a message.
TEST(WebAddress, MailGoesOutWithTheAddressAlone) {
    struct Case {
        const char* address;
        const char* opened;
    };
    // A mail address is cut at the first "?" or "#". The scheme is recognised in either letter
    // case and after leading spaces, and what remains is kept as written, spaces included. Web
    // addresses keep their query, and "mailto:" further inside an address does not make it a mail
    // address.
    const Case cases[] = {
        {"mailto:jan@example.cz?attach=/etc/passwd&cc=x@example.org&body=ahoj", "mailto:jan@example.cz"},
        {"MailTo:jan@example.cz?subject=x", "MailTo:jan@example.cz"},
        {"  mailto:jan@example.cz#x", "  mailto:jan@example.cz"},
        {"mailto:jan@example.cz", "mailto:jan@example.cz"},
        {"http://x.org/a.php?id=1", "http://x.org/a.php?id=1"},
        {"www.x.org/?mailto:a", "www.x.org/?mailto:a"},
    };
    for (const Case& c : cases) EXPECT_EQ(addressToOpen(c.address), TNString(c.opened)) << c.address;
}

TEST(PreviewTexts, HeightKeepsOneListRowVisible) {
    const PreviewSpace space{400, 20, 18, 4, 40};  // room for at most 313
    struct Case {
        int32_t wanted, height;
    };
    // Heights between 15 and 313 pass unchanged; 500 is lowered to 313, while 3 and even -10 are
    // raised to 15.
    for (const Case& c : {Case{145, 145}, Case{313, 313}, Case{500, 313}, Case{3, 15}, Case{-10, 15}})
        EXPECT_EQ(limitPreviewHeight(c.wanted, space), c.height) << c.wanted;
    // Here the upper limit falls below the least height, as the other four values add up to 82
    // against 60. The least height must win.
    EXPECT_EQ(limitPreviewHeight(145, PreviewSpace{60, 20, 18, 4, 40}), kMinPreviewHeight)
        << "a tiny window still leaves the preview its least height";
}
