#pragma once
// The terms of use shown at first start and from every Help menu.

#include <QString>
#include <QStringList>

// The pieces of the agreement in the order the box receives them: paragraph 1 first, then
// each further paragraph and line break appended.
QStringList agreementPieces();
QString agreementText();

// The maker's name heading and the warning paragraph of the terms-of-use windows.
QString makerHeading();
QString agreementWarning();
