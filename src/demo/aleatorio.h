#pragma once
// A small deterministic generator: the same seed gives the same municipality on every machine
// (the standard distributions are not portable, so none is used).

#include <QStringList>
#include <cstdint>

class Aleatorio {
public:
    explicit Aleatorio(uint64_t semente) : s_(semente) {}

    uint64_t proximo()
    {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Whole number in [min, max].
    int64_t entre(int64_t min, int64_t max) { return min + int64_t(proximo() % uint64_t(max - min + 1)); }
    bool chance(int porCento) { return entre(1, 100) <= porCento; }
    template <class T>
    const T& escolhe(const QList<T>& lista) { return lista.at(qsizetype(entre(0, lista.size() - 1))); }

private:
    uint64_t s_;
};
