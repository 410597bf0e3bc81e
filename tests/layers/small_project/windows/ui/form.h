/*
 * Declares form, which caseCount calls and form.cpp defines through numbers().
 */
#pragma once

int form();
