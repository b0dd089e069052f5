#pragma once

#include <QLabel>
#include <QVBoxLayout>

#include "widgets/HoverLabel.h"

struct PageContext;

// Shared bits of the informational pages' look.
namespace page_layout {

inline constexpr int kInformationPageWidth = 460;

// The page's column with the usual margins.
QVBoxLayout* column(QWidget* page);
// A paragraph that wraps within the page.
QLabel* paragraph(const QString& text, QWidget* parent);
// A small caption with the widget right below it.
QVBoxLayout* captioned(const QString& caption, QWidget* widget);
// Fixes the page at its width and the height its content needs there.
void fixSize(QWidget* page, int width);

// The maker's home page (setting "Homepage"); a click opens it with the referral code.
HoverLabel* homepageLink(PageContext& context, QWidget* parent);

}  // namespace page_layout
