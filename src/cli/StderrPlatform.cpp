/*
 * Writes caption and text to stderr as UTF-8 and returns at once a button that the given set
 * really offers, so the caller's usual branches work unattended.
 */
#include "cli/StderrPlatform.h"

#include <iostream>

#include "core/Cp1250.h"

int StderrPlatform::messageBox(const TNString& text, const TNString& caption, Buttons buttons, Icon) {
    std::cerr << cp1250::toUtf8(caption) << ": " << cp1250::toUtf8(text) << '\n';
    switch (buttons) {
        case Buttons::Ok:
            return kOk;
        case Buttons::YesNo:
            return kNo;
        case Buttons::YesNoCancel:
            return kCancel;
    }
    return kOk;
}
