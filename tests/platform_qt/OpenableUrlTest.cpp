/*
 * Checks which addresses openableUrl lets through and in what form: http, https and mailto pass,
 * other schemes and local paths give no value.
 */
#include <gtest/gtest.h>

#include "core/platform/qt/OpenableUrl.h"

TEST(OpenableUrl, OnlyWebAndMailAddressesAreOpened) {
    struct Case {
        const char* address;
        const char* opened;  // null: refused
    };
    const Case cases[] = {
        {"http://www.kapela.cz", "http://www.kapela.cz"},
        {"HTTPS://www.kapela.cz/alba?rok=2001", "https://www.kapela.cz/alba?rok=2001"},
        {"  https://www.kapela.cz/  ", "https://www.kapela.cz/"},
        {"www.kapela.cz", "http://www.kapela.cz"},
        {"mailto:fanklub@kapela.cz", "mailto:fanklub@kapela.cz"},
        {"file:///etc/passwd", nullptr},
        {"/etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"data:text/html,<b>x</b>", nullptr},
        {"ftp://ftp.kapela.cz", nullptr},
        {"smb://server/share", nullptr},
        {"mailto:", nullptr},
        {"http://", nullptr},
        {"", nullptr},
        {"   ", nullptr},
    };
    for (const Case& c : cases) {
        const auto url = openableUrl(QString::fromUtf8(c.address));
        if (c.opened) {
            ASSERT_TRUE(url) << c.address;
            EXPECT_EQ(url->toString().toStdString(), c.opened) << c.address;
        } else {
            EXPECT_FALSE(url) << c.address << " -> " << url.value_or(QUrl()).toString().toStdString();
        }
    }
}
