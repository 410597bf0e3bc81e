/*
 * Puts FormOptions' static colouring routines and a show-dialog call into the display services and
 * marks the dialog as offered; the lambdas only call them, so installing creates no dialog.
 */
#include "windows/options/formoptions.h"

#include "windows/presentation/services.h"
#include "windows/ui/navigator.h"

void InstallDisplayOptions()
{
    presentation::DisplayServices& d = presentation::displayServices();
    d.doCommandInvertBlack = [] { FormOptions::doCommandInvertBlack(); };
    d.doCommandCancelInvertBlack = [] { FormOptions::doCommandCancelInvertBlack(); };
    d.doCommandInvert = [] { FormOptions::doCommandInvert(); };
    d.showOptionsDialog = [] { ui::form<FormOptions>().show(); };
    d.optionsDialogOffered = true;
}
