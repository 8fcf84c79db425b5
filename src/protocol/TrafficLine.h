#pragma once

#include "protocol/LCmd.h"

#include <QString>

// One line of the traffic log: a prefix ("COM W ", "COM R ") and every byte as "%02X ".
QString ReceivedTrafficLine(const QString& prefix, const BSTM& frame);

// As above, with the password of a panel-lock or unlock frame, and the check byte that would
// give it away, shown as "** ". The frame itself goes out unchanged.
QString SentTrafficLine(const QString& prefix, const BSTM& frame);
