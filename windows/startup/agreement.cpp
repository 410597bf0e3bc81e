/*
 * Supplies the fixed texts of the terms-of-use windows: the agreement as an ordered list of
 * paragraphs and line-break pieces, the same list joined into one string, the maker's name heading
 * and a separate warning paragraph. The line breaks are pieces of their own, so appending every
 * piece in order to the first builds exactly the text that agreementText returns. The warning is
 * kept apart from the agreement and is not part of that text.
 */
#include "windows/startup/agreement.h"

namespace {

// A single line end: paragraphs 9 and 10, and 11 and 12, follow each other on adjacent lines with
// no empty line between them.
const char* const CrLf = "\r\n";
// Two line ends, which leave one empty line between the paragraphs they separate.
const char* const Blank = "\r\n\r\n";

}  // namespace

QStringList agreementPieces()
{
    // Paragraphs and separators alternate, giving 25 entries: 13 paragraphs and 12 separators. The
    // last paragraph has no separator after it, so the text ends without a line end.
    return {
        // 1
        "This program is an optional computational aid for the performance of the Tavrin "
        "770/770i. It is provided \"as is\", without warranty of any kind. You accept full "
        "responsibility for any damage that results from its use.",
        Blank,
        // 2
        "The final responsibility for every figure used in flight rests with the pilot in "
        "command of the aircraft.",
        Blank,
        // 3
        "Ondrell disclaims any liability for the use of this software and of the results it "
        "produces.",
        Blank,
        // 4
        "You may install the software on several computers; its use is restricted to one "
        "aircraft, the aircraft named in this installation.",
        Blank,
        // 5
        "The software remains the property of Ondrell. You may use it under the terms of this "
        "agreement. Copying the software and distributing it to others are prohibited.",
        Blank,
        // 6
        "By pressing the button \"Yes, I Agree\" you assume all responsibility for the use of "
        "this product, also for its use by third parties.",
        Blank,
        // 7
        "LIMITED WARRANTY. Ondrell warrants for ninety (90) days from the date of receipt that "
        "the media are free of defects in materials and workmanship and that the software "
        "performs substantially as described in its documentation. Any implied warranties are "
        "limited to ninety (90) days. The entire liability of Ondrell and your only remedy "
        "shall be, at the choice of Ondrell, the refund of the price paid or the replacement of "
        "the software. This warranty is void if a failure results from accident, abuse or "
        "misapplication. A replacement is warranted for the remainder of the original period "
        "or thirty (30) days, whichever is longer.",
        Blank,
        // 8
        "Ondrell does not warrant that the functions of the software meet your requirements or "
        "that it runs without interruption or error. You are responsible for choosing the "
        "product to achieve your intended results and for the results obtained from it.",
        Blank,
        // 9
        "ONDRELL DISCLAIMS ALL OTHER WARRANTIES, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED "
        "TO IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE. This "
        "warranty gives you specific legal rights; you may have others, which vary from one "
        "jurisdiction to another.",
        CrLf,
        // 10
        "IN NO EVENT SHALL ONDRELL BE LIABLE FOR ANY CONSEQUENTIAL, INCIDENTAL, INDIRECT OR "
        "SPECIAL DAMAGES WHATSOEVER ARISING OUT OF THE USE OF OR INABILITY TO USE THIS PRODUCT.",
        Blank,
        // 11
        "Some jurisdictions do not allow the exclusion or limitation of incidental or "
        "consequential damages, so the above limitation may not apply to you.",
        CrLf,
        // 12
        "This agreement is effective until terminated. It terminates if you fail to comply with "
        "any of its terms; upon termination you shall destroy all copies of the software. The "
        "agreement is governed by the laws of the maker's country of registration, and any "
        "claim shall be brought before the competent court of the maker's registered seat.",
        Blank,
        // 13
        "If any provision of this agreement is held invalid, the remaining provisions stay in "
        "force. This agreement binds and benefits the parties and their successors and assigns.",
    };
}

// An empty joiner adds nothing between pieces, so every line break comes from the Blank and CrLf
// pieces themselves, and the result matches a box filled piece by piece from paragraph 1 on.
QString agreementText() { return agreementPieces().join(QString()); }

// Returned alone, so the heading label carries only the name and no line break.
QString makerHeading() { return QStringLiteral("Ondrell"); }

QString agreementWarning()
{
    // One paragraph with no line ends, returned apart from the agreement pieces and never joined
    // into agreementText.
    return QStringLiteral("The figures of this program come from tables that are not certified "
                          "flight-manual data. Check every result against the approved flight manual.");
}
