/*
 * Makes masked input boxes and reads their text as bytes. Text that cannot be converted yields a
 * single control byte, since an empty string would look like no password.
 */
#include "dialogs/ui/PasswordBox.h"

#include "core/platform/qt/QtText.h"

namespace password_box {

QLineEdit* make(QWidget* parent, const char* name, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setEchoMode(QLineEdit::Password);
    box->setMaxLength(maxLength);
    return box;
}

std::string typed(const QLineEdit* box) {
    const auto text = fromQString(box->text());
    return text ? std::string(text->view()) : std::string("\x01");
}

}  // namespace password_box
