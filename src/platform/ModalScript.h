#pragma once

#include "platform/ModalSeam.h"

#include <deque>
#include <vector>

// A test's script of modal answers. While it lives, every modal form and message box takes the
// next queued answer instead of waiting; a request with no answer left gets mrCancel and is
// counted as unexpected. Requests are recorded for the test to check.
class ModalScript {
public:
    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // The next request is answered with result.
    ModalScript& Answer(int result);
    // The next request runs act (which may press a form's buttons); its return value is the
    // answer, mrNone taking the form's own modal result.
    ModalScript& Answer(ModalAnswerer act);

    // The next request, a file dialog, chooses the file.
    ModalScript& AnswerFile(const QString& fileName);

    const std::vector<ModalRequest>& Requests() const { return requests; }
    int Unexpected() const { return unexpected; }
    std::size_t Pending() const { return answers.size(); }

private:
    int Next(const ModalRequest& request);

    std::deque<ModalAnswerer> answers;
    std::vector<ModalRequest> requests;
    int unexpected = 0;
    ModalAnswerer previous;
};
