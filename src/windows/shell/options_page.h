// The Options page (Frame5): every change is written through to the settings file at once.
#pragma once

#include "platform/common_dialog.h"
#include "platform/widgets.h"
#include "values/settings.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class AnimatedCharacter;

class OptionsPage : public QWidget {
    Q_OBJECT
public:
    OptionsPage(Platform& platform, CommonDialog& dialog, AnimatedCharacter& character, QWidget* parent);

    QLabel* Label26 = nullptr;
    PictureBox* Picture11 = nullptr;
    QCheckBox* Check1 = nullptr;  // Silence Tollik
    QCheckBox* Check2 = nullptr;  // Show Tooltips
    QLabel* Label31 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Text7 = nullptr;  // default directory
    PictureButton* SSCommand12 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* Text8 = nullptr;  // default browser
    PictureButton* SSCommand11 = nullptr;

    void Check1_Click();
    void Check2_Click();
    void Text7_LostFocus();
    void Text8_Change();
    void SSCommand12_Click();
    void SSCommand11_Click();

    // The settings read at start-up, put into the boxes as the user would: a ticked box and a filled
    // text box write their value back; an unticked box writes nothing.
    void apply(const Settings& settings);

    bool showTooltips() const;
    QString defaultDirectory() const;
    void setDefaultDirectory(const QString& folder);  // written when the user leaves the box
    // An empty Default Directory becomes the program's folder and "/".
    void fillEmptyDefaultDirectory();
    QString defaultBrowser() const;
    const SettingsFile& settings() const { return settings_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Platform& platform_;
    CommonDialog& dialog_;
    AnimatedCharacter& character_;
    SettingsFile settings_;
};
