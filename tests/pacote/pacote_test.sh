#!/usr/bin/env bash
# The Debian package as a user gets it: made by scripts/pacote.sh from this build, unpacked into a
# scratch root and run from there (nothing of the build on the path), with its dependency list
# checked by Debian's own tools, its menu entry and its manual page checked by theirs.
#
#   pacote_test.sh BUILD      (ctest runs it; exit 77 = skipped)
set -euo pipefail
build=$(cd "$1" && pwd)
projeto=$(cd "$(dirname "$0")/../.." && pwd)

for ferramenta in cpack dpkg-deb dpkg-shlibdeps dpkg-checkbuilddeps file readelf desktop-file-validate groff; do
  if ! command -v "$ferramenta" >/dev/null; then
    echo "Pulado: $ferramenta não está instalado; ./scripts/dependencias.sh instala o que o pacote precisa."
    exit 77
  fi
done

falhas=0
falha() { echo "FALHA: $*" >&2; falhas=$((falhas + 1)); }
confere() { # description, command...
  local o_que=$1; shift
  "$@" || falha "$o_que"
}

tmp=$(mktemp -d "${TMPDIR:-/tmp}/rered-pacote.XXXXXX")
janela=""
trap '[ -z "$janela" ] || kill -KILL "$janela" 2>/dev/null; rm -rf "$tmp"' EXIT

pacote=$("$projeto/scripts/pacote.sh" "$build" "$tmp")
versao=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ "$(basename "$pacote")" = "rered_${versao}_$(dpkg --print-architecture).deb" ] || falha "nome do pacote: $pacote"
[ "$(dpkg-deb -f "$pacote" Version)" = "$versao" ] || falha "versão do pacote: $(dpkg-deb -f "$pacote" Version)"

raiz=$tmp/raiz
dpkg-deb -x "$pacote" "$raiz"
for f in usr/bin/rered usr/bin/rered-cli usr/share/applications/rered.desktop \
         usr/share/icons/hicolor/48x48/apps/rered.png usr/share/icons/hicolor/scalable/apps/rered.svg \
         usr/share/man/man1/rered-cli.1.gz; do
  [ -f "$raiz/$f" ] || falha "$f não está no pacote"
done

# The binaries find their libraries in the system, never in the build.
for b in rered rered-cli; do
  ! readelf -d "$raiz/usr/bin/$b" | grep -Eq 'RPATH|RUNPATH' || falha "$b guarda um caminho de bibliotecas"
  ! ldd "$raiz/usr/bin/$b" | grep -q "$build" || falha "$b carrega bibliotecas do build"
  ! ldd "$raiz/usr/bin/$b" | grep -q 'not found' || falha "$b tem bibliotecas ausentes"
done

# Dependencies: what dpkg-shlibdeps computes from the unpacked binaries (every library must belong
# to a package) is in the list, beside what the programs load at run time; and this machine, where
# the package must install, satisfies the whole list.
depende=$(dpkg-deb -f "$pacote" Depends)
mkdir -p "$raiz/debian" && : >"$raiz/debian/control"
calculadas=$(cd "$raiz" && dpkg-shlibdeps -O usr/bin/rered usr/bin/rered-cli 2>"$tmp/shlibdeps.err" |
             sed -n 's/^shlibs:Depends=//p') || { cat "$tmp/shlibdeps.err" >&2; falha "dpkg-shlibdeps"; }
rm -r "$raiz/debian"
[ -n "$calculadas" ] || falha "dpkg-shlibdeps não calculou dependências"
IFS=',' read -ra itens <<<"$calculadas, firebird3.0-server-core, qt6-translations-l10n"
for item in "${itens[@]}"; do
  item=$(echo "$item" | xargs)
  [[ ", $depende, " == *", $item, "* ]] || falha "dependência \"$item\" fora da lista: $depende"
done
dpkg-checkbuilddeps -d "$depende" /dev/null || falha "dependências não satisfeitas nesta máquina"

# The menu entry: valid, in the Office menu, its command and its icon in the package.
entrada=$raiz/usr/share/applications/rered.desktop
desktop-file-validate "$entrada" || falha "entrada do menu inválida"
grep -qx 'Categories=Office;.*' "$entrada" || falha "entrada fora do menu Escritório"
executa=$(sed -n 's/^Exec=//p' "$entrada" | sed 's/ %[fFuUick]//g')
[ -x "$raiz/usr/bin/${executa%% *}" ] || falha "o comando da entrada ($executa) não está em /usr/bin"
icone=$(sed -n 's/^Icon=//p' "$entrada")
[ -f "$raiz/usr/share/icons/hicolor/48x48/apps/$icone.png" ] || falha "ícone $icone ausente"

# The manual page: formatted without a warning, with every command rered-cli lists.
zcat "$raiz/usr/share/man/man1/rered-cli.1.gz" >"$tmp/rered-cli.1"
avisos=$(groff -man -Tutf8 -ww -z "$tmp/rered-cli.1" 2>&1)
[ -z "$avisos" ] || falha "avisos do groff na página do manual: $avisos"

# The programs from the unpacked root alone: a clean environment, the root's bin first on the path.
limpo=(env -i HOME="$tmp/casa" PATH="$raiz/usr/bin:/usr/bin:/bin" LANG=C.UTF-8)
mkdir -p "$tmp/casa"
[ "$("${limpo[@]}" sh -c 'command -v rered-cli')" = "$raiz/usr/bin/rered-cli" ] || falha "rered-cli não vem da raiz do pacote"
[ "$("${limpo[@]}" rered-cli --version)" = "rered-cli $versao" ] || falha "rered-cli --version: $("${limpo[@]}" rered-cli --version)"
[ "$("${limpo[@]}" rered --version)" = "rered $versao" ] || falha "rered --version: $("${limpo[@]}" rered --version)"
comandos=$("${limpo[@]}" rered-cli --help | sed -n '/^Comandos:/,/^$/p' | grep -Eo '^  [a-z][a-z-]*' | xargs)
[ -n "$comandos" ] || falha "rered-cli --help não lista comandos"
for comando in $comandos; do
  grep -q "^\.SS \"rered\\\\-cli ${comando//-/\\\\-} " "$tmp/rered-cli.1" || falha "comando $comando fora do manual"
done

demo=$tmp/demo
confere "rered-cli demo" "${limpo[@]}" rered-cli demo --pasta "$demo" --ano 2026 >/dev/null
mkdir -p "$demo/saida"
status=0
"${limpo[@]}" rered-cli gerar --pasta "$demo" --referencia 03 --responsabilidade PR --municipio 57 --entidade 1 \
  --saida "$demo/saida" --resumo-json "$tmp/resumo.json" >"$tmp/gerar.out" 2>&1 || status=$?
# 1: the run ended, its error log holding the demo's deliberate data problems
[ "$status" -eq 1 ] || { cat "$tmp/gerar.out" >&2; falha "gerar terminou com $status"; }
grep -q '"desfecho": "com_erros"' "$tmp/resumo.json" || falha "resumo sem o desfecho esperado"
for arquivo in GE202603.BAS BD202603.BAL; do
  [ -s "$demo/saida/P2026/$arquivo" ] || falha "gerar não gravou $arquivo"
done

# The desktop program from the menu entry's command, on the demo: it opens, and ends in order when
# the session ends (SIGTERM).
# Open means the start-up work is over: no processor time used for two seconds.
ocioso() {
  local antes="" agora parado=0
  for _ in $(seq 1 240); do
    sleep 0.5
    agora=$(awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null) || return 1
    if [ "$agora" = "$antes" ]; then
      parado=$((parado + 1))
      [ "$parado" -lt 4 ] || return 0
    else
      parado=0
    fi
    antes=$agora
  done
  return 1
}
"${limpo[@]}" QT_QPA_PLATFORM=offscreen RERED_PASTA="$demo" $executa >"$tmp/rered.out" 2>&1 &
janela=$!
if ocioso "$janela"; then
  kill -TERM "$janela"
  status=0
  wait "$janela" || status=$?
  [ "$status" -eq 0 ] || { cat "$tmp/rered.out" >&2; falha "rered terminou com $status ao fim da sessão"; }
elif ! kill -0 "$janela" 2>/dev/null; then
  status=0
  wait "$janela" || status=$?
  cat "$tmp/rered.out" >&2
  falha "rered não ficou aberto (status $status)"
else
  falha "rered não terminou de abrir em dois minutos"
fi
janela=""

[ "$falhas" -eq 0 ] || exit 1
echo "Pacote $(basename "$pacote"): conteúdo, dependências, entrada do menu, manual e programas conferidos."
