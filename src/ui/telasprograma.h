#pragma once
// Every screen of the program, one line each: the only place that names them all. The entry point
// installs it at start-up (CatalogoTelas::instalaPadrao); a new screen joins the program here.

#include "telas.h"

CatalogoTelas telasDoPrograma();
