#include "arquivosim.h"

#include "app/win1252.h"

ArquivoSim::ArquivoSim(const QString& caminho) : caminho_(caminho), f_(caminho)
{
    QFile::remove(caminho);
    if (!f_.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ErroArquivo(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(caminho, f_.errorString()));
}

void ArquivoSim::escreveLinha(const QString& linha)
{
    const QByteArray bytes = win1252::codifica(linha) + "\r\n";
    if (f_.write(bytes) != bytes.size() || !f_.flush())
        throw ErroArquivo(QStringLiteral("Erro ao gravar o arquivo %1: %2").arg(caminho_, f_.errorString()));
}

void ArquivoSim::fecha()
{
    f_.close();
}

int ArquivoSim::contaLinhas(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    int n = 0;
    char ultimo = '\n';
    while (!f.atEnd()) {
        const QByteArray bloco = f.read(1 << 16);
        n += int(bloco.count('\n'));
        if (!bloco.isEmpty())
            ultimo = bloco.back();
    }
    return ultimo == '\n' ? n : n + 1;
}
