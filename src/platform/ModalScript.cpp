/*
 * Scripts answers to modal requests: while a ModalScript lives, every modal request goes to Next,
 * and destruction restores the earlier answerer. Answers queued with Answer or AnswerFile are used
 * once each, in order, and every request is logged. A request that finds the queue empty is
 * counted as unexpected and gets mrCancel.
 */
#include "platform/ModalScript.h"

ModalScript::ModalScript()
    : previous(SetModalAnswerer([this](const ModalRequest& request) { return Next(request); }))
{
}

ModalScript::~ModalScript()
{
    SetModalAnswerer(std::move(previous));
}

ModalScript& ModalScript::Answer(int result)
{
    answers.push_back([result](const ModalRequest&) { return result; });
    return *this;
}

ModalScript& ModalScript::Answer(ModalAnswerer act)
{
    answers.push_back(std::move(act));
    return *this;
}

ModalScript& ModalScript::AnswerFile(const QString& fileName)
{
    return Answer([fileName](const ModalRequest& request) {
        // A request with no file name slot is cancelled instead of being written through.
        if (!request.fileName)
            return int(mrCancel);
        *request.fileName = fileName;
        return int(mrOk);
    });
}

int ModalScript::Next(const ModalRequest& request)
{
    requests.push_back(request);
    if (answers.empty()) {
        ++unexpected;
        return mrCancel;
    }
    // The answer is moved out before it is popped, because pop_front destroys the stored function.
    const ModalAnswerer answer = std::move(answers.front());
    answers.pop_front();
    return answer(request);
}
