#pragma once

#include <QObject>

#include <functional>

// Runs `call` later on the thread of `context`, by queued call, from any thread; the call is
// dropped when the context is freed first. Every hand-over from a worker thread to the
// owner's thread goes through here.
void PostQueuedCall(QObject& context, std::function<void()> call);
