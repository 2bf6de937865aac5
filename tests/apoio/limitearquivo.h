#pragma once
// A disk that fills up after `bytes`, for the tests of writes that fail: while it lives, no file of
// the process may grow past that size (RLIMIT_FSIZE), and a write beyond it fails with EFBIG as a
// write to a full disk fails with ENOSPC, instead of ending the process (SIGXFSZ ignored).

#include <csignal>
#include <sys/resource.h>

class LimiteDeArquivo {
public:
    explicit LimiteDeArquivo(rlim_t bytes) : sinal_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &antes_);
        rlimit limite = antes_;
        limite.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &limite) == 0;
    }
    ~LimiteDeArquivo()
    {
        setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, sinal_);
    }
    LimiteDeArquivo(const LimiteDeArquivo&) = delete;
    LimiteDeArquivo& operator=(const LimiteDeArquivo&) = delete;
    bool ok() const { return ok_; }

private:
    void (*sinal_)(int);
    rlimit antes_{};
    bool ok_ = false;
};
