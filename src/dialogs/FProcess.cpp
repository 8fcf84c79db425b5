/*
 * Shows one long operation's progress in an always-on-top window. Begin sets the status text, a
 * range from 0 to the given maximum and the running flag; SetPosition, Advance and SetToMaximum
 * move the bar; Finish clears the flag and closes with mrOk. The getters read the bar and status
 * bar back, so they return what was last shown.
 */
#include "dialogs/FProcess.h"

#include <QProgressBar>
#include <QStatusBar>

#include <algorithm>

TfmProcess::TfmProcess(EditorHost& host)
    : EditorForm(host, "fmProcess", {400, 80}), ProgressBar(new QProgressBar(this)), StatusBar(new QStatusBar(this))
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    ProgressBar->setObjectName("ProgressBar");
    ProgressBar->setGeometry(16, 16, 368, 20);
    ProgressBar->setTextVisible(false);
    StatusBar->setObjectName("StatusBar");
    StatusBar->setGeometry(0, 56, 400, 24);
    StatusBar->setSizeGripEnabled(false);
}

void TfmProcess::FormShow()
{
    setWindowTitle(Sid("SID_PROCESS"));
}

void TfmProcess::Begin(const QString& statusText, int maximum)
{
    StatusBar->showMessage(statusText);
    ProgressBar->setRange(0, maximum);
    ProgressBar->setValue(0);
    running = true;
}

void TfmProcess::SetPosition(int position)
{
    // Positions are clamped to the range Begin set: with maximum 10, 12 shows 10 and -1 shows 0,
    // so extra Advance calls stay at 10.
    ProgressBar->setValue(std::clamp(position, ProgressBar->minimum(), ProgressBar->maximum()));
}

void TfmProcess::Advance()
{
    SetPosition(GetPosition() + 1);
}

void TfmProcess::SetToMaximum()
{
    SetPosition(ProgressBar->maximum());
}

void TfmProcess::Finish()
{
    running = false;
    CloseWith(mrOk);
}

void TfmProcess::ClearStatusText()
{
    StatusBar->clearMessage();
}

int TfmProcess::GetPosition() const
{
    return ProgressBar->value();
}

int TfmProcess::GetMaximum() const
{
    return ProgressBar->maximum();
}

QString TfmProcess::GetStatusText() const
{
    return StatusBar->currentMessage();
}
