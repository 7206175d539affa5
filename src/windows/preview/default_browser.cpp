#include "windows/shell/fmain.h"

#include "base/ini.h"
#include "windows/shell/options_page.h"

#include <QLineEdit>

void fMain::default_browser()
{
    CommonDialog1.prepare(QStringLiteral("Programs (*)|*"), 1, QString());
    if (!CommonDialog1.ShowOpen())
        return;
    const QString chosen = CommonDialog1.FileName;
    // Both writes go to the settings file, whatever .zdr an Open or Save left profile_path on.
    profile_path = settingsFile();
    optionsPage->Text8->setText(chosen);
    write_ini(QStringLiteral("File Location"), QStringLiteral("Default Browser"), chosen);
}
