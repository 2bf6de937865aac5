-- Economic categories of payroll ("F") and travel allowances ("D"). CATEC is a pattern in the shape
-- 9.9.99.99.99 with "_" in every position left open (3.1.90.11.__), matched with LIKE.
CREATE TABLE RERED_FOLHA (
  CATEC       VARCHAR(12) NOT NULL,
  TIPO        VARCHAR(2)  NOT NULL,
  TIPO_FOLHA  VARCHAR(2)  NOT NULL,
  CONSTRAINT PK_RERED_FOLHA PRIMARY KEY (CATEC, TIPO)
);
