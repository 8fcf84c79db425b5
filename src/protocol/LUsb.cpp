/*
 * Builds the USB link and gives its worker the quiet time-outs and prompt code.
 */
#include "protocol/LUsb.h"

LUsb::LUsb(LinkListener& owner, LinkCarrier& carrier) : LCarriedLink(owner, carrier, "USB link")
{
    Worker().SetQuietTimeouts(QuietTimeouts, PromptReportCode);
}
