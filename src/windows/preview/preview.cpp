#include "windows/definition/links_page.h"
#include "windows/definition/properties_page.h"
#include "preview/dde.h"
#include "windows/preview/dde_conversation.h"
#include "windows/shell/fmain.h"
#include "base/ini.h"
#include "windows/shell/options_page.h"
#include "base/paths.h"
#include "base/safe_file.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

namespace {

constexpr int kOptionsPage = 3;

}  // namespace

void fMain::SSCommand1_Click()
{
    clip_only = 0;

    // Each failing check replaces the message of the one before: only the last is shown.
    QString message;
    bool toOptions = false;
    const int linkType = propertiesPage->Combo1->currentIndex();
    if ((linkType == 0 || linkType == 1) && (image10set == 0 || image11set == 0))
        message = QStringLiteral("Both up and down images are required.");
    if (linksPage->List1->count() == 0)
        message = QStringLiteral("At least one URL is required on the first row of links.");
    if (!file_exists(optionsPage->Text8->text())) {
        message = QStringLiteral("Browser does not exist. Select a default browser in the options.");
        toOptions = true;
    }
    if (!message.isEmpty()) {
        MsgBox(message);
        if (toOptions)
            SSTab1->setCurrentIndex(kOptionsPage);
        return;
    }

    profile_path = settingsFile();
    const QString browser = read_ini(QStringLiteral("File Location"), QStringLiteral("Default Browser"));
    if (file_exists(browser)) {
        preview_html(browser);
    } else {
        MsgBox(QStringLiteral("Default browser not found. Please select a default\r\nfrom Options."));
        SSTab1->setCurrentIndex(kOptionsPage);
    }
}

void fMain::preview_html(const QString& browserfile)
{
    clip_html();
    QLineEdit* folder = optionsPage->Text7;
    if (folder->text().endsWith(QLatin1Char('/')))
        folder->setText(folder->text().chopped(1));
    const QString page = folder->text() + QStringLiteral("/~zand.htm");

    QString error;
    if (!write_file_atomically(page, platform.clipboard.text().toUtf8(), &error)) {
        MsgBox(QStringLiteral("The preview page %1 could not be written: %2").arg(page, error));
        return;
    }

    const QString service = strip_extension(file_name_of(browserfile));
    if (dde_show_file(platform.dde, service, page))
        return;
    if (!platform.starter.start(browserfile, {page}))
        MsgBox(QStringLiteral("The browser %1 could not be started.").arg(browserfile));
}
