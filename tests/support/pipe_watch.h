// Named pipes that nobody writes, in place of files the program reads: a reader that opens one
// and waits for a writer would wait for good. While a PipeWatch lives, a reader that still
// waits on one of them after a generous deadline is let go (a writer opens the pipe and closes
// it at once, so the read ends), and released() then says that it waited: a test fails on that,
// instead of hanging.
#pragma once

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

class PipeWatch {
public:
    explicit PipeWatch(std::vector<std::filesystem::path> pipes) : pipes_(std::move(pipes))
    {
        for (const auto& p : pipes_) ::mkfifo(p.c_str(), 0600);
        watcher_ = std::thread([this] {
            std::unique_lock<std::mutex> hold(guard_);
            while (!done_) {
                if (wake_.wait_for(hold, std::chrono::seconds(20), [this] { return done_; })) break;
                // A write end opened without waiting succeeds only while a reader has the pipe open.
                for (const auto& p : pipes_) {
                    const int fd = ::open(p.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (fd < 0) continue;
                    released_ = true;
                    ::close(fd);
                }
            }
        });
    }
    ~PipeWatch()
    {
        {
            const std::lock_guard<std::mutex> hold(guard_);
            done_ = true;
        }
        wake_.notify_all();
        watcher_.join();
    }
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    bool released() const
    {
        const std::lock_guard<std::mutex> hold(guard_);
        return released_;
    }

private:
    std::vector<std::filesystem::path> pipes_;
    mutable std::mutex guard_;
    std::condition_variable wake_;
    bool done_ = false;
    bool released_ = false;
    std::thread watcher_;
};
