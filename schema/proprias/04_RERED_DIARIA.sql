-- Travel allowances (diárias): one row per liquidation of an allowance commitment, with the
-- appointing act, the traveller, the trip and the amounts the court asks for.
CREATE TABLE RERED_DIARIA (
  PKEMP         INTEGER NOT NULL,
  NUMSUB        INTEGER NOT NULL,
  PORTARIA      VARCHAR(10),
  DT_PORTARIA   DATE,
  MOTIVO        VARCHAR(255),
  CIDADE        VARCHAR(40),
  UF            VARCHAR(2),
  DT_SAIDA      DATE,
  DT_CHEGADA    DATE,
  MATRICULA     VARCHAR(20),
  NOME          VARCHAR(80),
  CPF           VARCHAR(11),
  HORA_SAIDA    TIME,
  HORA_CHEGADA  TIME,
  QTD           NUMERIC(15,2),
  VLR_UNI       NUMERIC(15,2),
  VLR_TOTAL     NUMERIC(15,2),
  DT_EMISSAO    DATE,
  CONSTRAINT PK_RERED_DIARIA PRIMARY KEY (PKEMP, NUMSUB)
);
