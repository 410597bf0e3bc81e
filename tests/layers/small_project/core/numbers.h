/*
 * Declares numbers, which reader, report, form and engineFigure all call.
 */
#pragma once

int numbers();
