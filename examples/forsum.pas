{ Сумма в цикле FOR: ввести N, вывести 1 + 2 + ... + N }
PROGRAM ForSum;
VAR N, I, S: INTEGER;
BEGIN
  READ(N);
  S := 0;
  FOR I := 1 TO N DO
    S := S + I;
  WRITE(S)
END.
