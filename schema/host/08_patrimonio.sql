-- Patrimony: streets and districts, the destinations (power, organ and unit) that own the sectors
-- where assets are kept, the assets and their movements.

-- Registry offices are creditors (DESFOR, created with the expense documents).

CREATE TABLE CADRUA (
  CODIGO     INTEGER NOT NULL,
  DESCRICAO  VARCHAR(100),
  CONSTRAINT PK_CADRUA PRIMARY KEY (CODIGO)
);

CREATE TABLE CADBAIRRO (
  CODIGO     INTEGER NOT NULL,
  DESCRICAO  VARCHAR(60),
  CONSTRAINT PK_CADBAIRRO PRIMARY KEY (CODIGO)
);

-- Destinations: the budget unit an asset's sector answers to (host codes of TABUNIDADE).
CREATE TABLE PT_CADPATD (
  CODIGO_DES     INTEGER NOT NULL,
  DESCRICAO_DES  VARCHAR(60),
  PODER_DES      VARCHAR(2),
  ORGAO_DES      VARCHAR(3),
  UNIDADE_DES    VARCHAR(2),
  CONSTRAINT PK_PT_CADPATD PRIMARY KEY (CODIGO_DES)
);

-- Sectors where assets are kept (a school, a health post, a garage).
CREATE TABLE PT_CADPATS (
  CODIGO_SET      INTEGER NOT NULL,
  DESCRICAO_SET   VARCHAR(60),
  CODIGO_DES_SET  INTEGER,
  CONSTRAINT PK_PT_CADPATS PRIMARY KEY (CODIGO_SET),
  CONSTRAINT FK_PT_CADPATS_DES FOREIGN KEY (CODIGO_DES_SET) REFERENCES PT_CADPATD (CODIGO_DES)
);

-- Assets by their patrimony number.
CREATE TABLE PT_CADPAT (
  CODIGO_PAT          INTEGER NOT NULL,
  DISCR_PAT           VARCHAR(600),     -- description
  CODIGO_TIP_PAT      SMALLINT,         -- kind of asset: 1 movable, 2 real estate, 3 intangible
  VALRES_PAT          NUMERIC(15,2),    -- residual value at the end of its useful life
  PERCENQTD_PAT       INTEGER,          -- useful life, in years
  NEMPG_PAT           VARCHAR(10),      -- commitment (DESPES.NEMPG) that acquired it
  DTLAN_PAT           DATE,             -- entry into the patrimony
  EMPRESA_PAT         INTEGER,          -- accounting entity
  CODIGO_SET_ATU_PAT  INTEGER,          -- current sector
  CODIGO_RUA_PAT      INTEGER,          -- real estate: street, number, district, city, state
  NUMERO_RUA_PAT      VARCHAR(10),
  CODIGO_BAIRRO_PAT   INTEGER,
  CIDADE_PAT          VARCHAR(60),
  UF_PAT              CHAR(2),
  LATITUDE_PAT        NUMERIC(9,6),     -- decimal degrees, negative south of the equator
  LONGITUDE_PAT       NUMERIC(9,6),     -- decimal degrees, negative west of Greenwich
  NREGIS_PAT          VARCHAR(20),      -- property registration at the registry office
  AREATOT_PAT         NUMERIC(12,2),    -- total area in square metres
  CODIGO_CAR_PAT      INTEGER,          -- the registry office (DESFOR.CODIF)
  CONSTRAINT PK_PT_CADPAT PRIMARY KEY (CODIGO_PAT),
  CONSTRAINT FK_PT_CADPAT_SET FOREIGN KEY (CODIGO_SET_ATU_PAT) REFERENCES PT_CADPATS (CODIGO_SET)
);
CREATE INDEX IDX_PT_CADPAT_EMPRESA ON PT_CADPAT (EMPRESA_PAT);

-- Movements of an asset: A its acquisition (incorporation), R a revaluation, B a write-off. The value
-- is the amount of the movement, never negative; DEPRECIACAO_MOV 'S' marks a revaluation that is the
-- depreciation of the period.
CREATE TABLE PT_MOVBEM (
  CODIGO_MOV       INTEGER NOT NULL,
  CODIGO_PAT_MOV   INTEGER NOT NULL,
  DATA_MOV         DATE NOT NULL,
  TIPO_MOV         CHAR(1) NOT NULL,
  VALOR_MOV        NUMERIC(15,2) DEFAULT 0,
  HISTORICO_MOV    VARCHAR(255),
  DEPRECIACAO_MOV  CHAR(1),
  CONSTRAINT PK_PT_MOVBEM PRIMARY KEY (CODIGO_MOV),
  CONSTRAINT FK_PT_MOVBEM_PAT FOREIGN KEY (CODIGO_PAT_MOV) REFERENCES PT_CADPAT (CODIGO_PAT)
);
CREATE INDEX IDX_PT_MOVBEM_DATA ON PT_MOVBEM (DATA_MOV, TIPO_MOV);

GRANT SELECT ON CADRUA TO USER QRCTORV8;
GRANT SELECT ON CADBAIRRO TO USER QRCTORV8;
GRANT SELECT ON PT_CADPATD TO USER QRCTORV8;
GRANT SELECT ON PT_CADPATS TO USER QRCTORV8;
GRANT SELECT ON PT_CADPAT TO USER QRCTORV8;
GRANT SELECT ON PT_MOVBEM TO USER QRCTORV8;
