-- Budget execution: changes to the allocations, commitments, liquidations and payments, revenue
-- entries, and the accounting in the court's chart (monthly balances and daily entries).

-- Changes to an allocation. VALOR positive adds to the allocation, negative takes from it. IE is
-- the kind of change: 1 annulment funding a credit, 2 excess revenue, 3 and 5 surplus, 4 credit
-- operation, 7 movement between resource sources, 8 and 9 relocation, transposition or transfer.
CREATE TABLE DESALD (
  CODIGO   INTEGER NOT NULL,
  FICHA    INTEGER NOT NULL,
  DTLAN    DATE NOT NULL,
  VALOR    NUMERIC(15,2) DEFAULT 0 NOT NULL,
  IE       SMALLINT,
  DECRETO  VARCHAR(20),
  HISTO    VARCHAR(255),
  CONSTRAINT PK_DESALD PRIMARY KEY (CODIGO),
  CONSTRAINT FK_DESALD_FICHA FOREIGN KEY (FICHA) REFERENCES DESDIS (FICHA)
);

-- Transfers between entities of the municipality (a commitment may pay one).
CREATE TABLE TRANSFENTIDADE (
  TRANSFENTIDADE  INTEGER NOT NULL,
  EMPRESA_ORIGEM  INTEGER NOT NULL,
  EMPRESA_DESTINO INTEGER NOT NULL,
  DESCRICAO       VARCHAR(80),
  CONSTRAINT PK_TRANSFENTIDADE PRIMARY KEY (TRANSFENTIDADE)
);

-- Commitments and their annulments (negative VADEM, PKEMPA the commitment annulled), on budget
-- allocations and on extra-budget accounts (DESDIS with EXTRA 'S'). ANO_RESTO is the year of a
-- commitment carried over from an earlier year.
CREATE TABLE DESPES (
  PKEMP           INTEGER NOT NULL,
  FICHA           INTEGER NOT NULL,
  NEMPG           VARCHAR(10),           -- commitment number within the entity
  DATAE           DATE NOT NULL,
  VADEM           NUMERIC(15,2) DEFAULT 0 NOT NULL,
  CODIF           INTEGER,               -- supplier
  CATEC           VARCHAR(12),           -- element of expense (the allocation's, or detailed)
  CATEGORIA       VARCHAR(1),
  GRUPO           VARCHAR(1),
  ELEMENTO        VARCHAR(2),
  SATUA           NUMERIC(15,2),         -- balance of the allocation after this commitment
  PKEMPA          INTEGER,
  ANO_RESTO       SMALLINT,
  TRANSFENTIDADE  INTEGER,
  HISTO           VARCHAR(255),
  PRODU           VARCHAR(600),          -- history of the commitment as the court sees it
  TPEM            VARCHAR(2),            -- kind: OR ordinary, GL global, ES estimated
  LICIT           VARCHAR(20),           -- procurement: D... waived, I... not required, else a process
  CONTRATO        VARCHAR(20),           -- CONTRATOS.CODIGO
  NUMLIC          VARCHAR(15),           -- CADLIC.NUMLIC
  CODOBRA         INTEGER,               -- CADOBRA.SEQUENCIAL
  CONSTRAINT PK_DESPES PRIMARY KEY (PKEMP),
  CONSTRAINT FK_DESPES_FICHA FOREIGN KEY (FICHA) REFERENCES DESDIS (FICHA)
);
CREATE INDEX IDX_DESPES_FICHA ON DESPES (FICHA);

-- Liquidations of a commitment and their reversals (negative VADEM, NUMSUBA the liquidation
-- reversed). The host reads them through VIEWLIQ.
CREATE TABLE DESLIQ (
  PKEMP    INTEGER NOT NULL,
  NUMSUB   INTEGER NOT NULL,
  DATAE    DATE NOT NULL,
  VADEM    NUMERIC(15,2) DEFAULT 0 NOT NULL,
  NUMSUBA  INTEGER,
  HISTO    VARCHAR(255),
  CONSTRAINT PK_DESLIQ PRIMARY KEY (PKEMP, NUMSUB),
  CONSTRAINT FK_DESLIQ_PKEMP FOREIGN KEY (PKEMP) REFERENCES DESPES (PKEMP)
);

-- Payments of a liquidation (NUMLIQ) and their reversals (negative VADEM).
CREATE TABLE DESSUB (
  PKEMP   INTEGER NOT NULL,
  NUMSUB  INTEGER NOT NULL,
  NUMLIQ  INTEGER,
  DTPAG   DATE NOT NULL,
  VADEM   NUMERIC(15,2) DEFAULT 0 NOT NULL,
  CONTA   INTEGER,                       -- bank account paid from
  CHEQUE  VARCHAR(15),
  CONSTRAINT PK_DESSUB PRIMARY KEY (PKEMP, NUMSUB),
  CONSTRAINT FK_DESSUB_PKEMP FOREIGN KEY (PKEMP) REFERENCES DESPES (PKEMP)
);

-- Revenue entries (budget revenue and extra-budget receipts); negative VAREC deducts.
CREATE TABLE RECEIT (
  NLANC   INTEGER NOT NULL,
  FICHA   INTEGER NOT NULL,
  DTLAN   DATE NOT NULL,
  VAREC   NUMERIC(15,2) DEFAULT 0 NOT NULL,
  DTREC   DATE,                          -- date of the bank credit
  CONTA   INTEGER,                       -- bank account credited
  HISTO   VARCHAR(255),
  CODIF   INTEGER,                       -- contributor
  CHEQUE  VARCHAR(15),
  PKEMP   INTEGER,                       -- commitment whose payment withheld it
  CONSTRAINT PK_RECEIT PRIMARY KEY (NLANC),
  CONSTRAINT FK_RECEIT_FICHA FOREIGN KEY (FICHA) REFERENCES RECDIS (FICHA)
);
CREATE INDEX IDX_RECEIT_FICHA ON RECEIT (FICHA, DTLAN);

-- The court's chart of accounts, its monthly balances (debit-natured: final = initial + debits -
-- credits) and the daily entries tied to a revenue account or an expense allocation.
CREATE TABLE CONPLA_TCE (
  BALCO  VARCHAR(15) NOT NULL,
  NOME   VARCHAR(120),
  D_C    CHAR(1),                        -- nature: D debit, C credit
  CONSTRAINT PK_CONPLA_TCE PRIMARY KEY (BALCO)
);

CREATE TABLE CONPLA_TCE_MES (
  BALCO          VARCHAR(15) NOT NULL,
  MES            SMALLINT NOT NULL,
  UG             INTEGER,
  ISF            CHAR(1),                -- F financial, P permanent
  SALDO_INICIAL  NUMERIC(15,2) DEFAULT 0,
  DEBIT          NUMERIC(15,2) DEFAULT 0,
  CREDI          NUMERIC(15,2) DEFAULT 0,
  SALDO_FINAL    NUMERIC(15,2) DEFAULT 0,
  CONSTRAINT PK_CONPLA_TCE_MES PRIMARY KEY (BALCO, MES),
  CONSTRAINT FK_CONPLA_TCE_MES FOREIGN KEY (BALCO) REFERENCES CONPLA_TCE (BALCO)
);

CREATE TABLE CONDIA_TCE (
  CODIGO     INTEGER NOT NULL,
  BALCO      VARCHAR(15) NOT NULL,
  DATAE      DATE NOT NULL,
  DEBIT      NUMERIC(15,2) DEFAULT 0,
  CREDI      NUMERIC(15,2) DEFAULT 0,
  FICHA_REC  INTEGER,
  FICHA_DES  INTEGER,
  CONSTRAINT PK_CONDIA_TCE PRIMARY KEY (CODIGO)
);
-- An account's entries are looked up by their allocation first: a few accounts take most entries.
CREATE INDEX IDX_CONDIA_TCE_REC ON CONDIA_TCE (FICHA_REC, BALCO);
CREATE INDEX IDX_CONDIA_TCE_DES ON CONDIA_TCE (FICHA_DES, BALCO);

-- Allocations by their classification, as the execution reports look them up.
CREATE INDEX IDX_DESDIS_CLASSE ON DESDIS (EMPRESA, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO, CATEC);
CREATE INDEX IDX_DESDIS_UNIDADE ON DESDIS (ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO);

-- Liquidations and their reversals.
CREATE VIEW VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM) AS
  SELECT L.PKEMP, L.NUMSUB, L.NUMSUBA, L.DATAE, L.VADEM FROM DESLIQ L;

-- Payments and their reversals, with the allocation of the commitment.
CREATE VIEW VIEWVAPAG (FICHA, PKEMP, NUMSUB, NUMLIQ, DTPAG, VAPAG) AS
  SELECT P.FICHA, S.PKEMP, S.NUMSUB, S.NUMLIQ, S.DTPAG, S.VADEM
  FROM DESSUB S INNER JOIN DESPES P ON P.PKEMP = S.PKEMP;

-- Per revenue account: the heading at levels 2 to 6 (the code cut after its 2nd to 6th segment;
-- null beyond the heading's own depth), the initial estimate, the amount of the period and the
-- amount of the year up to its last day.
SET TERM ^ ;
CREATE PROCEDURE RECEITA_NIVEL (DATA_INICIAL DATE, DATA_FINAL DATE)
RETURNS (
  FICHA           INTEGER,
  N2              VARCHAR(20),
  N3              VARCHAR(20),
  N4              VARCHAR(20),
  N5              VARCHAR(20),
  N6              VARCHAR(20),
  ORCADA_INICIAL  NUMERIC(15,2),
  MES             NUMERIC(15,2),
  ATUAL           NUMERIC(15,2))
AS
  DECLARE VARIABLE CODRE VARCHAR(20);
  DECLARE VARIABLE NIVEL INTEGER;
  DECLARE VARIABLE I INTEGER;
  DECLARE VARIABLE TRECHO VARCHAR(20);
BEGIN
  FOR SELECT R.FICHA, R.CODRE, COALESCE(R.TOTOR, 0) FROM RECDIS R
      INTO :FICHA, :CODRE, :ORCADA_INICIAL DO
  BEGIN
    N2 = NULL; N3 = NULL; N4 = NULL; N5 = NULL; N6 = NULL;
    NIVEL = 0;
    I = 1;
    WHILE (I <= CHAR_LENGTH(COALESCE(CODRE, '')) + 1) DO
    BEGIN
      IF (I > CHAR_LENGTH(CODRE) OR SUBSTRING(CODRE FROM I FOR 1) = '.') THEN
      BEGIN
        NIVEL = NIVEL + 1;
        TRECHO = SUBSTRING(CODRE FROM 1 FOR I - 1);
        IF (NIVEL = 2) THEN N2 = TRECHO;
        IF (NIVEL = 3) THEN N3 = TRECHO;
        IF (NIVEL = 4) THEN N4 = TRECHO;
        IF (NIVEL = 5) THEN N5 = TRECHO;
        IF (NIVEL = 6) THEN N6 = TRECHO;
      END
      I = I + 1;
    END
    SELECT COALESCE(SUM(CASE WHEN E.DTLAN >= :DATA_INICIAL THEN E.VAREC ELSE 0 END), 0),
           COALESCE(SUM(E.VAREC), 0)
      FROM RECEIT E
     WHERE E.FICHA = :FICHA AND E.DTLAN <= :DATA_FINAL
      INTO :MES, :ATUAL;
    SUSPEND;
  END
END^
SET TERM ; ^

GRANT SELECT ON RECDIS TO PROCEDURE RECEITA_NIVEL;
GRANT SELECT ON RECEIT TO PROCEDURE RECEITA_NIVEL;

GRANT SELECT ON DESALD TO USER QRCTORV8;
GRANT SELECT ON TRANSFENTIDADE TO USER QRCTORV8;
GRANT SELECT ON DESPES TO USER QRCTORV8;
GRANT SELECT ON DESLIQ TO USER QRCTORV8;
GRANT SELECT ON DESSUB TO USER QRCTORV8;
GRANT SELECT ON RECEIT TO USER QRCTORV8;
GRANT SELECT ON CONPLA_TCE TO USER QRCTORV8;
GRANT SELECT ON CONPLA_TCE_MES TO USER QRCTORV8;
GRANT SELECT ON CONDIA_TCE TO USER QRCTORV8;
GRANT SELECT ON VIEWLIQ TO USER QRCTORV8;
GRANT SELECT ON VIEWVAPAG TO USER QRCTORV8;
GRANT EXECUTE ON PROCEDURE RECEITA_NIVEL TO USER QRCTORV8;
