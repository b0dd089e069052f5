// "Klíčová slova".
#include <QVBoxLayout>

#include "editor/ui/EditorParts.h"

QWidget* makeKeywordsTab(EditorParts& parts) {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(10, 10, 10, 10);
    TNMediaList& list = parts.list;
    // The list is fetched through the lambda at each call, so the media list must outlive the
    // page. The reference return type avoids copying the keywords.
    ValueListColumn keywords = makeValueListColumn(
        parts, page, "Klíčová slova:", "chlist15KlicovaSlova",
        [&list]() -> const ValueList& { return list.keywords.list; }, commonField(&TNMediaItem::Keywords),
        "Upravit klíčová slova", "KlicovaSlova");
    column->addWidget(keywords.box);
    return page;
}
