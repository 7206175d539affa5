// A main window on stand-ins with the wizard at hand, and a temporary folder for pictures.
#pragma once

#include "imaging/reference_bevel.h"
#include "platform/imaging_control.h"
#include "support/stand_ins.h"
#include "windows/imaging/render_window.h"
#include "windows/imaging/wizard.h"
#include "windows/shell/fmain.h"

#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class ImagingTest : public ::testing::Test {
protected:
    TestPlatform t;
    QTemporaryDir files;
    std::unique_ptr<fMain> w = std::make_unique<fMain>(t.platform);

    Wizard& wiz() const { return *w->wizard; }
    QString file(const QString& name) const { return files.path() + QLatin1Char('/') + name; }

    // The picture as a lossless file that the imaging control reads.
    QString writeFlat(const QImage& picture, const QString& name = QStringLiteral("flat.bmp")) const
    {
        const QString path = file(name);
        EXPECT_TRUE(picture.save(path, "BMP"));
        return path;
    }
    void getImage(const QString& path)
    {
        t.dialogs.answer(path);
        wiz().step1->ElasticPanel2_Click();
    }
    // Create, Get Image of a noise picture, Make.
    QImage makeImages(int width = 30, int height = 20)
    {
        const QImage flat = reference::noise(width, height, 3);
        w->SSCommand13_Click();
        getImage(writeFlat(flat));
        w->wizard->make_button_images();
        return flat;
    }
};
