// A main window holding a complete button definition, with every file it names in temporary folders:
// the class files in the program folder, the pictures and the sound in "art", and "web" as the
// default directory.
#pragma once

#include "applet/expected_fragment.h"
#include "support/files.h"
#include "support/stand_ins.h"
#include "windows/applet/compile.h"
#include "windows/definition/links_page.h"
#include "windows/definition/properties_page.h"
#include "windows/shell/fmain.h"
#include "windows/shell/options_page.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <memory>

// clip_html on what the window holds, with the defaults it writes shown back in the boxes.
inline void clipHtml(fMain& w)
{
    ButtonDefinition d = w.definition();
    clip_html(w.platform, d, w.flags, w.optionsPage->defaultDirectory());
    w.propertiesPage->show(d);
    w.Text5->setText(d.listWidth);
    w.Text14->setText(d.listHeight);
}

struct ButtonFixture {
    TestPlatform t;
    Platform platform;
    QTemporaryDir files;
    std::unique_ptr<fMain> w;

    // A real starter may be put in place of the recording one.
    explicit ButtonFixture(ProgramStarter* starter = nullptr)
        : platform{t.dialogs, t.messages, t.sound,        t.clipboard, starter ? *starter : t.starter,
                   t.dde,     t.help,     t.folder.path()},
          w(std::make_unique<fMain>(platform))
    {
        QDir(files.path()).mkpath(QStringLiteral("art"));
        QDir(files.path()).mkpath(QStringLiteral("web"));
        writeFile(t.path(QStringLiteral("buttmult.class")), "multi class");
        writeFile(t.path(QStringLiteral("button.class")), "single class");
        writeFile(art(QStringLiteral("up.gif")), "up picture");
        writeFile(art(QStringLiteral("down.gif")), "down picture");
        writeFile(art(QStringLiteral("ding.au")), "ding sound");

        setLinkType(0);
        w->Text3[0]->setText(art(QStringLiteral("up.gif")));
        w->Text3[1]->setText(art(QStringLiteral("down.gif")));
        w->flags.image10set = 1;
        w->flags.image11set = 1;
        w->linksPage->appendRow(QStringLiteral("news.htm"));
        w->linksPage->appendRow(QStringLiteral("contact.htm"));
        w->linksPage->Combo4->setCurrentIndex(1);
        w->propertiesPage->Text2->setText(art(QStringLiteral("ding.au")));
        w->optionsPage->Text7->setText(web());
    }

    QString art(const QString& name) const { return files.path() + QStringLiteral("/art/") + name; }
    QString web() const { return files.path() + QStringLiteral("/web"); }
    QString web(const QString& name) const { return web() + QLatin1Char('/') + name; }

    void setLinkType(int type)
    {
        QComboBox* c = w->propertiesPage->Combo1;
        if (c->count() < 2) {  // the start-up fills the list; a bare window has none yet
            c->clear();
            c->addItem(QStringLiteral("Button link"));
            c->addItem(QStringLiteral("Button with pull down list"));
        }
        c->setCurrentIndex(type);
    }
};
