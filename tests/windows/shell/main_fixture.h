// A main window on stand-in layers, loaded as at start-up, with helpers for picture files.
#pragma once

#include "support/stand_ins.h"
#include "windows/definition/image_page.h"
#include "windows/definition/links_page.h"
#include "windows/definition/properties_page.h"
#include "windows/imaging/wizard.h"
#include "windows/shell/fmain.h"
#include "windows/shell/options_page.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

class MainWindow : public ::testing::Test {
protected:
    // Declared before the window, which is built on t.platform: members are destroyed in reverse
    // order, so the platform outlives the window.
    TestPlatform t;
    fMain w{t.platform};

    ImagePage& image() { return *w.imagePage; }
    LinksPage& links() { return *w.linksPage; }
    PropertiesPage& props() { return *w.propertiesPage; }
    QLineEdit* Text7() { return w.optionsPage->Text7; }

    void SetUp() override { w.Form_Load(); }

    // A picture file of that size, its colour telling it apart.
    QString picture(const QString& name, int width, int height, QRgb colour = qRgb(200, 30, 30))
    {
        // The suffix of the name picks the file format in save(). Tests that compare pixels use
        // .bmp, which keeps colours exact.
        QImage img(width, height, QImage::Format_RGB32);
        img.fill(colour);
        const QString path = t.path(name);
        EXPECT_TRUE(img.save(path));
        return path;
    }

    // The file is closed, and so flushed, when f leaves scope, so the content is on disk once the
    // caller has the path. A failed open is recorded but does not stop the test.
    QString file(const QString& name, const QByteArray& content)
    {
        const QString path = t.path(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }

    // A file that cannot be opened gives the same empty result as an empty file.
    static QByteArray contentOf(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QStringList rows()
    {
        QStringList r;
        for (int i = 0; i < links().List1->count(); ++i)
            r << links().List1->item(i)->text();
        return r;
    }

    QStringList numbers()
    {
        QStringList r;
        for (int i = 0; i < links().Combo4->count(); ++i)
            r << links().Combo4->itemText(i);
        return r;
    }

    // The order matters: the click sets the slot, the queued answer supplies the path, and
    // add_file2 uses both. A click on a slot may also fill an empty default directory.
    void loadInto(int slot, const QString& path)
    {
        image().Image1_Click(slot);
        t.dialogs.answer(path);
        w.imagePage->add_file2();
    }
};
