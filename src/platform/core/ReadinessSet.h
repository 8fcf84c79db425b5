#pragma once

// Descriptors polled as one (epoll): Fd() is readable while any member is. Members may come and
// go while another thread polls the set, which then sees the change without being woken.
class ReadinessSet {
public:
    ReadinessSet();
    ~ReadinessSet();

    ReadinessSet(const ReadinessSet&) = delete;
    ReadinessSet& operator=(const ReadinessSet&) = delete;

    int Fd() const { return fd; }

    void Add(int member);
    // Before the member is closed.
    void Remove(int member);

private:
    int fd;
};
