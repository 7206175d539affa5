// A main window on stand-ins, with the settings file of its temporary program folder at hand.
#pragma once

#include "base/ini.h"
#include "support/stand_ins.h"
#include "windows/shell/fmain.h"
#include "windows/shell/splash.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

class ShellTest : public ::testing::Test {
protected:
    TestPlatform t;
    std::unique_ptr<fMain> w = std::make_unique<fMain>(t.platform);
    std::unique_ptr<fSplash> splash;

    QString settings() const { return w->platform.settingsFile(); }
    QString stored(const char* section, const char* key) const
    {
        return ini_read(settings(), QString::fromLatin1(section), QString::fromLatin1(key));
    }
    void store(const char* section, const char* key, const QString& value)
    {
        ASSERT_TRUE(ini_write(settings(), QString::fromLatin1(section), QString::fromLatin1(key), value));
    }
    QByteArray settingsBytes() const
    {
        QFile f(settings());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The whole start-up, with the splash's waits skipped.
    void startUp()
    {
        splash = Main(*w, [](float) {});
    }
};
