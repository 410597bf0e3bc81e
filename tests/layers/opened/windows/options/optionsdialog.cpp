/*
 * optionsShade returns the shade() of a newly built OptionsDialog, which is one.
 */
#include "windows/options/optionsdialog.h"

int optionsShade() { return OptionsDialog().shade(); }
