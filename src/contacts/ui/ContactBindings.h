#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contacts/TNKontakt.h"
#include "core/platform/Platform.h"

// Ties the contact page's boxes to the fields of the edit buffer: `show` fills them, `store`
// takes back what the user changed. A box left as shown leaves its field exactly as stored.
class ContactBindings {
public:
    // `reveal` brings a box into view (its tab) and focuses it.
    ContactBindings(Platform& platform, std::function<void(QWidget*)> reveal);

    // `name` is how messages call the box (UTF-8); `capacity` the bytes the file keeps.
    void text(QLineEdit* edit, TNString TNKontakt::*field, std::string name, int32_t capacity);
    // Lines end with CR LF in the file.
    void memo(QPlainTextEdit* memo, TNString TNKontakt::*field, std::string name, int32_t capacity);
    void check(QCheckBox* box, bool TNKontakt::*field);
    void choice(QComboBox* box, uint8_t TNKontakt::*field);
    void date(QDateEdit* picker, TNDatumCas TNKontakt::*field);

    void show(const TNKontakt& contact) const;
    // Stops at the first box the file cannot take, tells why and focuses it; the buffer is
    // then left untouched.
    bool store(TNKontakt& contact) const;

    // Tells the user (error box "Chyba") and shows the box; always false.
    bool refuse(QWidget* box, const TNString& message) const;

    // The text a box holds as the file would keep it; nothing after the user was told why not.
    std::optional<TNString> storable(QWidget* box, const QString& text, const std::string& name,
                                     int32_t capacity) const;

private:
    struct Binding {
        std::function<void(const TNKontakt&)> show;
        std::function<bool(TNKontakt&)> store;
    };

    Platform& platform_;
    std::function<void(QWidget*)> reveal_;
    std::vector<Binding> bindings_;
};
