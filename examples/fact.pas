{ Факториал: ввести N, вывести N! = 1 * 2 * ... * N (0! = 1) }
PROGRAM Fact;
VAR N, F: INTEGER;
BEGIN
  READ(N);
  F := 1;
  WHILE N > 1 DO
  BEGIN
    F := F * N;
    N := N - 1
  END;
  WRITE(F)
END.
