#include "pipeline/TextLength.h"
#include "ui/main/Form1.h"
#include "ui/main/HexColour.h"
#include "ui/shared/Module1.h"
#include "ui/shared/Services.h"

namespace korvel::ui {
namespace {

constexpr const char* defaultColourText = "FFFFFF";

// Usable only while a new SWF file is made.
constexpr const char* headerControls[] = {"breite", "hoehe", "frameRate", "farbe", "Label1", "Label4",
                                          "Label5", "Label6", "Label14", "Label7", "Label11", "Label12",
                                          "colorPicker", "textSwfSave", "swfSave"};

}  // namespace

void Form1::wireSwfHeader() {
    for (const char* option : {"createHeader", "Option1"}) {
        (*this)[option].Click = [this] { updateSwfMode(); };
    }
    (*this)["colorPicker"].Click = [this] { pickColour(); };
    (*this)["farbe"].Validate = [this](bool& /*cancel*/) { validateColour(); };
}

void Form1::updateSwfMode() {
    const bool newFile = (*this)["createHeader"].checked();
    for (const char* control : headerControls) (*this)[control].setEnabled(newFile);
    (*this)["farbVorschau"].setFillStyle(newFile ? FillStyle::Solid : FillStyle::DiagonalCross);
    (*this)["textSwfFind"].setEnabled(!newFile);
    (*this)["swfFind"].setEnabled(!newFile);
    // Which SWF field counts depends on the mode.
    module1_.checkInputs();
}

void Form1::pickColour() {
    // Always opens on white, whatever the field holds.
    const std::optional<Colour> chosen = services_.dialogs.showColourDialog(white, platform::colourInitialised);
    if (!chosen) return;
    (*this)["farbe"].setText(swapHexColour(hexText(*chosen)));
    (*this)["farbVorschau"].setFillColour(*chosen);
}

void Form1::validateColour() {
    Control& farbe = (*this)["farbe"];
    // Six characters that are not six hexadecimal digits name no colour: reset like a short text.
    std::optional<Colour> colour;
    if (pipeline::characterCount(farbe.text()) >= 6) colour = colourFromHex(swapHexColour(farbe.text()));
    if (!colour) {
        farbe.setText(defaultColourText);
        colour = white;
    }
    (*this)["farbVorschau"].setFillColour(*colour);
}

}  // namespace korvel::ui
