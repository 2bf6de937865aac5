-- The pension regime's investments month by month: the host bank account (DESCON.CONTA) that holds
-- them, the fund, the court's allocation segment (three digits) and the month's movements.
CREATE TABLE RPPS_INVESTIMENTO (
  COD_INVEST        INTEGER NOT NULL,
  ENTIDADE          INTEGER NOT NULL,
  COD_CONTA         VARCHAR(12) NOT NULL,
  CNPJ_FUNDO        VARCHAR(18),
  DATA_REF          DATE,
  DESCR_INVEST      VARCHAR(50),
  ALOCACAO          VARCHAR(3),
  VALOR_APLIC       NUMERIC(15,2),
  VALOR_RESGATE     NUMERIC(15,2),
  VALOR_RENDIMENTO  NUMERIC(15,2),
  SALDO_ATUAL       NUMERIC(15,2),
  CONSTRAINT PK_RPPS_INVESTIMENTO PRIMARY KEY (ENTIDADE, COD_INVEST)
);
