#include "values/settings.h"

#include "base/ini.h"

namespace {

const QString kGeneral = QStringLiteral("General");
const QString kFiles = QStringLiteral("File Location");
const QString kSilence = QStringLiteral("Silence Tollek");
const QString kTooltips = QStringLiteral("Show Tooltips");
const QString kDirectory = QStringLiteral("Default Directory");
const QString kBrowser = QStringLiteral("Default Browser");

QString yesNo(bool on)
{
    return on ? QStringLiteral("Yes") : QStringLiteral("No");
}

}  // namespace

Settings SettingsFile::load() const
{
    Settings s;
    s.silence = ini_read(path_, kGeneral, kSilence) == QLatin1String("Yes");
    s.showTooltips = ini_read(path_, kGeneral, kTooltips) == QLatin1String("Yes");
    s.defaultDirectory = ini_read(path_, kFiles, kDirectory);
    s.defaultBrowser = ini_read(path_, kFiles, kBrowser);
    for (int i = 1;; ++i) {
        const QString entry = ini_read(path_, QStringLiteral("Browsers"), QLatin1Char(' ') + QString::number(i));
        if (entry.isEmpty())
            break;
        s.browsers << entry;
    }
    return s;
}

void SettingsFile::writeSilence(bool on) const
{
    ini_write(path_, kGeneral, kSilence, yesNo(on));
}
void SettingsFile::writeShowTooltips(bool on) const
{
    ini_write(path_, kGeneral, kTooltips, yesNo(on));
}
void SettingsFile::writeDefaultDirectory(const QString& folder) const
{
    ini_write(path_, kFiles, kDirectory, folder);
}
void SettingsFile::writeDefaultBrowser(const QString& program) const
{
    ini_write(path_, kFiles, kBrowser, program);
}
QString SettingsFile::readDefaultBrowser() const
{
    return ini_read(path_, kFiles, kBrowser);
}
