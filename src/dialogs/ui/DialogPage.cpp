/*
 * Keeps the context by reference, so the context must outlive the page.
 */
#include "dialogs/ui/DialogPage.h"

DialogPage::DialogPage(PageContext& context) : context_(context) {}
