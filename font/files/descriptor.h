#pragma once
//! An open file descriptor that closes itself.

#include <unistd.h>

namespace trazalia {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }

    [[nodiscard]] int fd() const { return fd_; }
    [[nodiscard]] bool Abierto() const { return fd_ >= 0; }
    //! Closes now; false (errno set) when the system reports a fault that writing left behind.
    [[nodiscard]] bool Cerrar() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

} // namespace trazalia
