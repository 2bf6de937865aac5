-- The investment policy approved for the pension regime: the share, in percent, of each of the
-- court's allocation segments (101 to 109, 201 to 206 and 999, in that order).
CREATE TABLE RPPS_ALOCACAO_RECURSOS (
  ENTIDADE                    INTEGER NOT NULL,
  DATA_APROV                  DATE NOT NULL,
  PERC_TES_NAC                NUMERIC(9,2),
  PERC_TIT_TN                 NUMERIC(9,2),
  PERC_OPER_COMPROM           NUMERIC(9,2),
  PERC_RENDAFIXA_REF          NUMERIC(9,2),
  PERC_RENDA_FIXA             NUMERIC(9,2),
  PERC_POUPANCA               NUMERIC(9,2),
  PERC_DIREITOS_CRED_ABERTO   NUMERIC(9,2),
  PERC_DIREITOS_CRED_FECHADO  NUMERIC(9,2),
  PERC_RENDA_FIXA_PRIVADO     NUMERIC(9,2),
  PERC_ACOES_REFER            NUMERIC(9,2),
  PERC_IND_REFER_ACOES        NUMERIC(9,2),
  PERC_ACOES                  NUMERIC(9,2),
  PERC_MULTIMERCADO           NUMERIC(9,2),
  PERC_PARTICIPACOES          NUMERIC(9,2),
  PERC_IMOBILIARIO            NUMERIC(9,2),
  PERC_OUTROS_INVESTIMENTOS   NUMERIC(9,2),
  DATA_REF                    DATE,
  CONSTRAINT PK_RPPS_ALOCACAO_RECURSOS PRIMARY KEY (ENTIDADE, DATA_APROV)
);
