/*
 * Maps the sections and keys of the settings file to a Settings value and back. load() opens the
 * file once and fills the value from that document, while each write method sends one key through
 * ini_write and readDefaultBrowser asks the file again. The object keeps nothing but the path, so
 * a Settings value loaded earlier does not follow later writes.
 */
#include "values/settings.h"

#include "base/ini.h"

namespace {

// Shared by load() and the writers, so both sides agree on the spelling; changing a name loses
// touch with what existing files hold.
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
    const auto doc = IniDocument::fromFile(path_);
    if (!doc)
        return s;
    // Only the exact text "Yes" turns a flag on; "yes" or "1" reads as off.
    s.silence = doc->value(kGeneral, kSilence) == QLatin1String("Yes");
    s.showTooltips = doc->value(kGeneral, kTooltips) == QLatin1String("Yes");
    s.defaultDirectory = doc->value(kFiles, kDirectory);
    s.defaultBrowser = doc->value(kFiles, kBrowser);
    for (int i = 1;; ++i) {
        // The key has a leading space, as in " 1". Numbering must have no gap: if entry 3 is
        // empty, entry 4 is not read.
        QString entry = doc->value(QStringLiteral("Browsers"), QLatin1Char(' ') + QString::number(i));
        if (entry.isEmpty())
            break;
        s.browsers << std::move(entry);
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
