-- Managers, expense authorisers and other officers of each managing unit.
CREATE TABLE RERED_GEST (
  CODIGO     INTEGER NOT NULL,
  NOME       VARCHAR(40),
  TIPO       VARCHAR(1),      -- 1 expense authoriser, 2 patrimony, 3 procurement
  CODLO      VARCHAR(8),      -- TABUNIDADE.CODLO of the managing unit
  CPF        VARCHAR(18),
  INGRESSO   VARCHAR(1),
  VINCULO    VARCHAR(1),
  NOMEACAO   VARCHAR(10),
  DT_INICIO  DATE,
  DT_FIM     DATE,
  CARGO      VARCHAR(2),
  NUMEXP     VARCHAR(10),
  CONSTRAINT PK_RERED_GEST PRIMARY KEY (CODIGO)
);
CREATE INDEX IDX_RERED_GEST_CODLO ON RERED_GEST (CODLO);
CREATE SEQUENCE GEN_RERED_GEST;
SET TERM ^ ;
-- The key is always the database's: the program sends 0 for a new row, the import 1, 2, 3...
CREATE TRIGGER RERED_GEST_BI FOR RERED_GEST ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  NEW.CODIGO = NEXT VALUE FOR GEN_RERED_GEST;
END^
SET TERM ; ^
