#pragma once
// The help viewer: one help topic at a time, chosen by a row of buttons along the top,
// shown in a rich-text box. Every load opens on the first topic, Quick Start.

#include "windows/ui/controls.h"
#include "windows/ui/form.h"
#include "windows/ui/richtextbox.h"

#include <cstdint>
#include <string>

class FormHelp1 : public ui::Form {
public:
    FormHelp1();
    void Form_Load() override;
    void Form_Resize() override;

    // Places the box below the button row, 200 narrower and 930 lower than the window.
    void PositionRTBox1();
    // Replaces the box's content with topic file `fileName` of the program folder.
    void ShowTopic(const char* fileName);

    ui::CommandButton Command1{*this, "Command1", "&Quick Start"};
    ui::CommandButton Command2{*this, "Command2", "&TAKEOFF"};
    ui::CommandButton Command3{*this, "Command3", "&LANDING"};
    ui::CommandButton Command4{*this, "Command4", "&W && B"};
    ui::CommandButton Command5{*this, "Command5", "&PRINTING"};
    ui::CommandButton Command6{*this, "Command6", "&File Saving"};
    ui::CommandButton Command7{*this, "Command7", "&Airport Database"};
    ui::CommandButton CommandClose{*this, "CommandClose", "&Close"};
    ui::RichTextBox RTBox1{*this, "RTBox1"};
};

// What the box shows until a topic is loaded, and instead of a topic that cannot be read.
inline constexpr const char* HelpNotAvailable = " Help will be available soon.";
// The largest help topic file shown: many times any topic, and shown at once.
inline constexpr std::uintmax_t MaxHelpTopicBytes = 256 * 1024;
// The most paragraphs a help topic shown holds: many times any topic (the longest has 35),
// and few enough to be laid out at once; tens of thousands of short paragraphs under the
// byte bound would hold the program for seconds.
inline constexpr int MaxHelpTopicParagraphs = 1000;
// What the box shows for a topic file it cannot show, with the reason.
QString HelpNotShown(const char* fileName, const std::string& reason);
