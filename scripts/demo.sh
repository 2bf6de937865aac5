#!/usr/bin/env bash
# Installs what is needed, builds, creates the demo installation in ./demo and generates on it the
# budget delivery (reference 00) and the delivery of a month, with the cover letter, the labels and
# the error report as PDF files.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/dependencias.sh
cmake --preset release >/dev/null
cmake --build --preset release
CLI=build/release/src/rered-cli
"$CLI" demo --pasta demo --substituir
mkdir -p demo/saida

gera() { # reference, the PDF prefix, further options
  local rc=0
  "$CLI" gerar --pasta demo --referencia "$1" --responsabilidade PR --municipio 57 --entidade 1 \
    --saida demo/saida --substituir-zip --pdf-oficio "demo/$2-oficio.pdf" \
    --pdf-etiqueta "demo/$2-etiqueta.pdf" --pdf-erros "demo/$2-erros.pdf" \
    --resumo-json "demo/$2-resumo.json" "${@:3}" || rc=$?
  # 1 means the run finished and its error log lists the demo's deliberate data problems
  [ "$rc" -le 1 ] || exit "$rc"
}
gera 00 orcamento
gera 03 marco
# the trial balances of March have no problem: they are zipped (and the zipped files removed)
gera 03 balancetes --grupos BAL --zipar
echo
echo "Arquivos do SIM: $(pwd)/demo/saida/P$(sed -n 's/^ano=//p' demo/Torv.ini | tr -d '\r')"
echo "PDFs e resumos:  $(pwd)/demo/*.pdf, demo/*-resumo.json"
ls demo/saida/P*/*.zip 2>/dev/null | sed 's/^/Arquivo zip:     /' 
