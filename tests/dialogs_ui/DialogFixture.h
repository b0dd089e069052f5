#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "core/Cp1250.h"
#include "dialogs/ui/DialogHost.h"
#include "dialogs/ui/InformationPages.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "support/NextDialog.h"
#include "support/ProgramFixture.h"

// A page for the framework's tests: two edits and whatever steps the test gives it.
class TestPage : public DialogPage {
public:
    explicit TestPage(PageContext& context)
        : DialogPage(context), first(new QLineEdit(this)), second(new QLineEdit(this)) {
        first->setObjectName("editPrvni");
        second->setObjectName("editDruhy");
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(first);
        layout->addWidget(second);
        setFixedSize(320, 90);
    }

    using DialogPage::context;

    bool prepare() override { return prepares; }
    PageTitles titles(const PageLook& look) const override {
        return editing && look.editTitles ? *look.editTitles : look.titles;
    }
    void activate() override {
        if (onActivate) onActivate(*this);
    }
    bool save() override { return onSave ? onSave() : true; }
    void closeRefused() override { first->setFocus(); }

    QLineEdit* first;
    QLineEdit* second;
    bool prepares = true;
    bool editing = false;
    std::function<void(TestPage&)> onActivate;
    std::function<bool()> onSave;
};

struct DialogFixture : ProgramFixture, ::testing::Test {
    DialogFixture() {
        objects->global.setVersion("Lumidex", 1, 9, "");
        objects->setup.setText("Homepage", "http://www.lumidex.example.org/produkty/software/lumidex", 51);
        objects->referralCode = "r42";
        mainWindow.setGeometry(100, 80, 900, 640);
        registerInformationPages(host.pages());
    }

    // Registers a test page under a name of the page table; `setUp` adjusts each new instance.
    void addTestPage(const char* name, std::function<void(TestPage&)> setUp = {}) {
        host.pages().add(name, [setUp](PageContext& context) {
            auto page = std::make_unique<TestPage>(context);
            if (setUp) setUp(*page);
            return page;
        });
    }

    // The steps run on the dialog that opens next, inside its modal loop; a dialog the steps
    // leave open is then closed without its rules, so that a failing test cannot hang.
    void whenDialogShows(std::function<void(TfrmUnidlg&)> steps) { ::whenDialogShows(timerOwner, std::move(steps)); }

    bool open(const char* page, int32_t kind = 0, int32_t index = -1) { return host.UniDialog(page, kind, index); }

    QWidget mainWindow;
    DialogHost host{mainWindow, *objects};
    QObject timerOwner;
};

inline QString text(const QWidget& root, const char* name) {
    const auto* label = root.findChild<QLabel*>(name);
    EXPECT_NE(label, nullptr) << name;
    return label ? label->text() : QString();
}
