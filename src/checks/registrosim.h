#pragma once
// A record of a SIM file as the checks read it: its fields where the reader of SIM lines found
// them in the line, numbered from 1 as the layouts number them.

#include "app/decimal.h"
#include "engine/linhasim.h"

#include <QString>
#include <initializer_list>

class RegistroSim {
public:
    explicit RegistroSim(const ItensSim& campos) : campos_(campos) {}

    int tamanho() const { return int(campos_.tamanho()); }
    // The field as written, without its quotes and outer blanks; empty when the record is shorter.
    QStringView texto(int campo) const
    {
        return campo >= 1 && campo <= campos_.tamanho() ? campos_.item(campo - 1) : QStringView();
    }
    // The field as an amount; zero when it is empty. An amount that is not a number counts as zero
    // and marks the record as unreadable, so that the check can say a figure left it out.
    Decimal valor(int campo) const;
    bool ilegivel() const { return ilegivel_; }
    // Fields joined by `separador`, to key and to name a record ("02.01.04.122...").
    QString junta(std::initializer_list<int> campos, QChar separador = u'.') const;
    QString junta(int primeiro, int ultimo, QChar separador = u'.') const;

private:
    const ItensSim& campos_;
    mutable bool ilegivel_ = false;
};
